#pragma once

// The editor's page control; it behaves as the standard tab widget.

#include <QTabWidget>

namespace tv {

class TtvPageControl : public QTabWidget
{
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;
};

} // namespace tv
