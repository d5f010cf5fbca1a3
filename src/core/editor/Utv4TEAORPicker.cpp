/*
 * Shows a small dialog in which one activity is picked from a drop-down of "code name" lines. The
 * caller fills the list first; this sorts the lines and records where each one splits. A change of
 * the text then looks the line up, cuts it into code and name at the recorded place, and enables
 * OK only for a line of the list. The caller reads both parts after the dialog closes.
 */
#include "core/editor/Utv4TEAORPicker.h"

#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4ExceptionBoundary.h"

#include <QCollator>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace tv {

using namespace Qt::StringLiterals;

TtvTEAORPicker::TtvTEAORPicker(QWidget *Parent) : QDialog(Parent, Qt::Tool)
{
    setObjectName(u"tvTEAORPicker"_s);
    setWindowTitle(u"Tevékenység kiválasztása"_s);
    setFixedSize(601, 75);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    QFont f(u"Tahoma"_s);
    f.setPointSize(8);
    setFont(f);

    tvEditWithList1 = new TtvEditWithList(this);
    tvEditWithList1->setObjectName(u"tvEditWithList1"_s);
    tvEditWithList1->setGeometry(8, 8, 591 - 8, 21);
    tvEditWithList1->SetReadOnly(true);
    tvEditWithList1->setCursor(Qt::ArrowCursor);
    GuardedConnect(tvEditWithList1, &QLineEdit::textChanged, this, [this] { tvEditWithList1Change(); });

    Button1 = new QPushButton(u"OK"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setGeometry(222, 42, 75, 25);
    Button1->setDefault(true);
    // OK stays disabled until the text matches a line of the list.
    Button1->setEnabled(false);
    GuardedConnect(Button1, &QPushButton::clicked, this, [this] { accept(); });

    Button2 = new QPushButton(u"Mégse"_s, this);
    Button2->setObjectName(u"Button2"_s);
    Button2->setGeometry(303, 42, 75, 25);
    GuardedConnect(Button2, &QPushButton::clicked, this, [this] { reject(); });
}

void TtvTEAORPicker::FillListFromTevékenységiKörList(const TTevékenységiKörList &List)
{
    struct TLine
    {
        QString Text;
        int SplitAt;
    };
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto less = [&collator](const TLine &a, const TLine &b) { return collator.compare(a.Text, b.Text) < 0; };
    std::vector<TLine> lines;
    for (const TRTevékenységiKör &r : List) {
        // A four-character code such as 0111 gives a split of 5, just past the blank.
        TLine line{r.TEÁOR + u' ' + r.Megnevezés, int(r.TEÁOR.size()) + 1};
        // Inserting at the lower bound keeps the lines sorted throughout. Lines that differ only
        // in case compare equal, so the first one to come stays.
        const auto at = std::lower_bound(lines.begin(), lines.end(), line, less);
        // A line the sorted list already holds (by its comparison) is dropped.
        if (at != lines.end() && collator.compare(at->Text, line.Text) == 0)
            continue;
        lines.insert(at, std::move(line));
    }
    QStringList texts;
    FSplitAt.clear();
    for (const TLine &line : lines) {
        texts.append(line.Text);
        // FSplitAt runs parallel to the lines: the same index must mean the same line in both.
        FSplitAt.append(line.SplitAt);
    }
    tvEditWithList1->SetLines(texts);
    tvEditWithList1->SetButtonVisible(true);
}

void TtvTEAORPicker::tvEditWithList1Change()
{
    const QString text = tvEditWithList1->text();
    const int index = int(tvEditWithList1->Lines().indexOf(text));
    const int at = index >= 0 ? FSplitAt.value(index) : 0;
    // With a split of 5, "0111 Name" yields "0111 " and "Name", and trimming removes the blank. A
    // text outside the list, or a line with no name after the split, goes whole into the name and
    // leaves the code empty.
    if (index >= 0 && at >= 1 && text.size() > at) {
        FTEÁOR = text.left(at).trimmed();
        FMegnevezés = text.mid(at).trimmed();
    } else {
        FTEÁOR.clear();
        FMegnevezés = text;
    }
    Button1->setEnabled(index >= 0);
}

} // namespace tv
