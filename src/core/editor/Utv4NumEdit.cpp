#include "core/editor/Utv4NumEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QValidator>

#include <cmath>
#include <memory>

namespace tv {

namespace {

constexpr QChar Sep = NumEditDecimalSeparator;

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

double RoundTo(double v, int digits)
{
    const double p = std::pow(10.0, digits);
    return std::round(v * p) / p; // half away from zero
}

// Fraction digits of a number printed by HuFloatToStr (0 without a separator).
int FractionDigits(const QString &s)
{
    const qsizetype i = s.indexOf(Sep);
    return i < 0 ? 0 : int(s.size() - i - 1);
}

// Guards every input path the key and paste rules do not see (input-method commits, the
// selection's middle-button paste, keys with modifiers): only digits and, where allowed,
// one separator that is not the first character.
class TNumEditValidator : public QValidator
{
public:
    explicit TNumEditValidator(TtvNumEdit *Edit) : QValidator(Edit), FEdit(Edit) {}

    State validate(QString &Input, int &) const override
    {
        qsizetype separators = 0;
        for (qsizetype i = 0; i < Input.size(); ++i) {
            const QChar c = Input.at(i);
            if (c == Sep) {
                if (!FEdit->DecimalPointAllowed() || i == 0 || ++separators > 1)
                    return Invalid;
            } else if (!c.isNumber())
                return Invalid;
        }
        return Acceptable;
    }

private:
    TtvNumEdit *FEdit;
};

} // namespace

bool TryParseHuFloat(const QString &Text, double &Value)
{
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n && Text.at(i) == u' ')
        ++i;
    const qsizetype start = i;
    if (i < n && (Text.at(i) == u'+' || Text.at(i) == u'-'))
        ++i;
    bool mantissa = false;
    while (i < n && IsAsciiDigit(Text.at(i))) {
        ++i;
        mantissa = true;
    }
    if (i < n && Text.at(i) == Sep) {
        ++i;
        mantissa = true; // a lone separator reads as 0
        while (i < n && IsAsciiDigit(Text.at(i)))
            ++i;
    }
    if (!mantissa)
        return false;
    qsizetype end = i;
    if (i < n && (Text.at(i) == u'e' || Text.at(i) == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (Text.at(j) == u'+' || Text.at(j) == u'-'))
            ++j;
        const qsizetype digits = j;
        while (j < n && IsAsciiDigit(Text.at(j)))
            ++j;
        if (j == digits)
            return false;
        end = i = j;
    }
    while (i < n && Text.at(i) == u' ')
        ++i;
    if (i != n)
        return false;
    QString c = Text.mid(start, end - start);
    c.replace(Sep, u'.');
    if (c.startsWith(u'.') || c.startsWith(QLatin1String("-.")) || c.startsWith(QLatin1String("+.")))
        c.insert(c.indexOf(u'.'), u'0');
    if (c.endsWith(u'.') || c.contains(QLatin1String(".e")) || c.contains(QLatin1String(".E")))
        c.replace(QLatin1Char('.'), QLatin1String(".0"));
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    Value = v;
    return true;
}

QString HuFloatToStr(double Value)
{
    QString s = QString::number(Value, 'g', 15);
    s.replace(u'.', Sep);
    return s;
}

TtvNumEdit::TtvNumEdit(QWidget *AOwner) : TtvEdit(AOwner)
{
    // Dropped text would bypass the filter, as a plain edit control takes none.
    setAcceptDrops(false);
    setValidator(new TNumEditValidator(this));
}

QString TtvNumEdit::GetXMLValue()
{
    if (!FDecimalPointAllowed)
        return TtvEdit::GetXMLValue();
    QString s = text();
    s.replace(Sep, u'.');
    return s;
}

void TtvNumEdit::SetXMLValue(const QString &Value)
{
    QString s = Value.trimmed();
    if (FDecimalPointAllowed)
        s.replace(u'.', Sep);
    // What the edit cannot take leaves it empty and the node as it is: the old text
    // must never stand for the new value.
    FXMLValueRefused = !TakesText(s) || s.size() > maxLength();
    TtvEdit::SetText(FXMLValueRefused ? QString() : s);
}

bool TtvNumEdit::TakesText(const QString &Value) const
{
    for (const QChar c : Value)
        if (!c.isNumber() && !(FDecimalPointAllowed && c == Sep))
            return false;
    return true;
}

void TtvNumEdit::SetText(const QString &Value)
{
    if (TakesText(Value))
        TtvEdit::SetText(Value);
}

namespace {

// A hidden plain edit holding a copy of the edit's text and selection, to see what
// a key or a paste would make of it.
std::unique_ptr<QLineEdit> Shadow(QLineEdit *edit)
{
    auto shadow = std::make_unique<QLineEdit>(edit);
    shadow->setGeometry(0, 0, 0, 0);
    shadow->setVisible(false);
    shadow->setMaxLength(edit->maxLength());
    shadow->setText(edit->text());
    if (edit->hasSelectedText())
        shadow->setSelection(edit->selectionStart(), int(edit->selectedText().size()));
    else
        shadow->setCursorPosition(edit->cursorPosition());
    return shadow;
}

void TakeSelection(QLineEdit *edit, const QLineEdit *shadow)
{
    if (shadow->hasSelectedText())
        edit->setSelection(shadow->selectionStart(), int(shadow->selectedText().size()));
    else
        edit->setCursorPosition(shadow->cursorPosition());
}

} // namespace

void TtvNumEdit::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        e->accept();
        return;
    }
    const QString typed = e->text();
    // Only characters are filtered; keys without one (arrows, Delete) go their own way.
    const bool character = !typed.isEmpty() && e->key() != Qt::Key_Delete
                        && (typed.at(0).isPrint() || e->key() == Qt::Key_Backspace);
    if (!character || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        TtvEdit::keyPressEvent(e);
        return;
    }
    const QString oldText = text();
    std::unique_ptr<QLineEdit> shadow = Shadow(this);
    QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
    QCoreApplication::sendEvent(shadow.get(), &copy);
    e->setAccepted(true);
    const QString candidate = shadow->text();

    const qsizetype first = candidate.indexOf(Sep);
    const bool formOk = first < 0
                     || (FDecimalPointAllowed && first != 0 && first == candidate.lastIndexOf(Sep));
    if (!formOk)
        return;
    double value = 0;
    if (!candidate.isEmpty() && !TryParseHuFloat(candidate, value))
        return;
    const double rounded = FMaxFracDigits > 0 ? RoundTo(value, FMaxFracDigits) : value;
    if (HuFloatToStr(rounded) != HuFloatToStr(value))
        return;
    if (candidate != oldText) {
        SetText(candidate);
        setModified(oldText != text());
    }
    TakeSelection(this, shadow.get());
}

void TtvNumEdit::PasteFromClipboard()
{
    const QString oldText = text();
    std::unique_ptr<QLineEdit> shadow = Shadow(this);
    shadow->paste();
    QString candidate = shadow->text();
    double v = 0;
    if (!TryParseHuFloat(candidate, v)) {
        if (candidate.isEmpty())
            SetText(QString());
        return;
    }
    if (candidate == QString(Sep) && shadow->cursorPosition() == 1) {
        candidate = QStringLiteral("0") + Sep;
        shadow->setText(candidate);
        shadow->setCursorPosition(2);
    }
    QString s = candidate.trimmed();
    const bool hasSep = s.contains(Sep);
    int zeros = 0;
    if (hasSep) {
        QString r;
        for (auto it = s.crbegin(); it != s.crend(); ++it)
            r.append(*it);
        if (FMaxFracDigits > 0)
            while (r.indexOf(Sep) > FMaxFracDigits)
                r.remove(0, 1);
        while (zeros < r.size() && r.at(zeros) == u'0')
            ++zeros;
    }
    if (FMaxFracDigits > 0)
        v = RoundTo(v, FMaxFracDigits);
    s = HuFloatToStr(v);
    if (hasSep && !s.contains(Sep))
        s += Sep;
    // The kept zeros never take the fraction past the limit, also when rounding
    // changed the last digits.
    if (FMaxFracDigits > 0)
        while (zeros > 0 && FractionDigits(s) + zeros > FMaxFracDigits)
            --zeros;
    s += QString(zeros, u'0');
    setModified(oldText != s);
    SetText(s);
    TakeSelection(this, shadow.get());
}

} // namespace tv
