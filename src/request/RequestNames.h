#pragma once

// Namespace of the registration-request editor (subsystem 2): the request model and its
// element types. The model's class names follow the registry form's element names.
namespace tv::request {
}
