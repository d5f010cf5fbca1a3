#pragma once

// The owner-drawn radio button; in a TtvRadioButtonGroup it stands for its TxtChecked.

#include "core/editor/Utv4CRBase.h"

namespace tv {

class TtvRadioButton : public TCRBase
{
    Q_OBJECT

public:
    explicit TtvRadioButton(QWidget *Parent = nullptr);

    void SetChecked(bool Value) override;
    // Refused with tv::Exception when another member of the group carries Value.
    void SetTxtChecked(const QString &Value) override;

protected:
    void RenderGlyph() override;
    void Click() override;
};

// Draws the radio button glyph (face, ring, dot) into a Size × Size picture.
void PaintRadioButtonOnCanvas(QPainter &Painter, int Size, bool Checked, const QColor &Face);

} // namespace tv
