/*
 * Loads command icons from the compiled-in resources and paints the legend of the state icons onto
 * a pixmap. Each call builds a new result; the resource registration alone is kept between calls.
 */
#include "shell/ShellIcons.h"

#include "core/editor/StateIconItems.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

// Stands outside the namespace because Q_INIT_RESOURCE declares an external function and must
// expand at global scope.
static void InitIconResources()
{
    // The icons live in a static archive: referencing their registration keeps the linker
    // from dropping them.
    Q_INIT_RESOURCE(tarvello_icons);
}

namespace tv::shell {

QIcon CommandIcon(const QString &Name)
{
    // A static local runs its initializer once, on the first call and before any path is looked
    // up.
    static const bool registered = [] {
        InitIconResources();
        return true;
    }();
    Q_UNUSED(registered);
    QIcon icon;
    // A size without a file is skipped, so an unknown name leaves the icon null.
    for (int size : {16, 22, 32}) {
        const QString path = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(Name);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

QPixmap StateIconLegend()
{
    const QStringList meanings = {
        QStringLiteral("Rendben: a rész kitöltése megfelelő."),
        QStringLiteral("Figyelmeztetés: a rész kitöltését érdemes ellenőrizni."),
        QStringLiteral("Hiba: a rész hiányos vagy hibás."),
    };
    const QList<QIcon> icons = StateImageList();
    QFont font = QApplication::font();
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    constexpr int Margin = 8;
    constexpr int Row = 24;
    int textWidth = 0;
    for (const QString &m : meanings)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(m));
    // Three rows give 8 + 72 + 8 - 8 = 80 pixels: the last icon ends at 72, leaving one margin
    // below.
    QPixmap legend(Margin + 16 + Margin + textWidth + Margin, Margin + Row * int(meanings.size()) + Margin - 8);
    legend.fill(Qt::white);
    QPainter p(&legend);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x20, 0x20));
    for (int i = 0; i < meanings.size(); ++i) {
        const int top = Margin + i * Row;
        // A list shorter than the meanings yields a null icon here, which draws nothing beside its
        // text.
        p.drawPixmap(Margin, top, icons.value(i).pixmap(16, 16));
        p.drawText(QRect(Margin + 16 + Margin, top, textWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, meanings[i]);
    }
    return legend;
}

} // namespace tv::shell
