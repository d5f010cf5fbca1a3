#pragma once

// Draws one name of a name list with every occurrence of the search text marked: bold,
// in the found-text colours. The name is laid out in a text document of our own, so no
// widget is created or shown per item.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QString>
#include <QTextDocument>

class QPainter;
class QRect;
class QWidget;

namespace tv::contract::view {

class TtvRTFPainter
{
public:
    TtvRTFPainter();
    TtvRTFPainter(const TtvRTFPainter &) = delete;
    TtvRTFPainter &operator=(const TtvRTFPainter &) = delete;

    // The height an item of Control needs: the laid-out text, as wide as the control's
    // client area less a scroll bar and 6 pixels, plus 4.
    int HeightNeeded(const QWidget *Control, const QString &Text, const QString &SearchText);
    // Fills Rect with the background colour and draws Text into it, 6 pixels in from
    // each side and centred vertically.
    void DrawTextToCanvasRect(QPainter &Canvas, const QString &Text, const QRect &Rect, const QString &SearchText);

    const QFont &Font() const { return FFont; }
    void SetFont(const QFont &Value);
    const QColor &TextColor() const { return FTextColor; }
    void SetTextColor(const QColor &Value) { FTextColor = Value; }
    const QColor &FoundTextColor() const { return FFoundTextColor; }
    void SetFoundTextColor(const QColor &Value) { FFoundTextColor = Value; }
    const QColor &FoundTextBackgroundColor() const { return FFoundTextBackgroundColor; }
    void SetFoundTextBackgroundColor(const QColor &Value) { FFoundTextBackgroundColor = Value; }
    const QColor &BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(const QColor &Value) { FBackgroundColor = Value; }
    bool HeightMeasured() const { return FHeightMeasured; }

    // The document as last laid out: Text with its matches marked.
    const QTextDocument &Document() const { return FDocument; }
    // Start and length of each occurrence of SearchText in Text, without regard to case;
    // a search goes on after the previous match. None for an empty search text.
    static QList<QPair<int, int>> Matches(const QString &Text, const QString &SearchText);

private:
    void Load(const QString &Text, const QString &SearchText);

    QTextDocument FDocument;
    QColor FFoundTextColor;
    QFont FFont;
    QColor FFoundTextBackgroundColor;
    QColor FBackgroundColor{Qt::white};
    QColor FTextColor{Qt::black};
    bool FHeightMeasured = false;
    int FMeasuredWidth = 0;
};

} // namespace tv::contract::view
