#pragma once

// The side-document dialogs and the template services that create them.

namespace tv::templates {
} // namespace tv::templates
