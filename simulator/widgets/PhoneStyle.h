// The style of the stock Qt widgets on the phone. It expands translation markers wherever Qt draws a label's or a
// combo box's text, and never inside an edit.
#pragma once

#include <QProxyStyle>

class QLineEdit;

namespace sim {

class PhoneStyle : public QProxyStyle
{
public:
    PhoneStyle();

    // What the edit shows: masked if it hides its text, and with the character that is still being chosen.
    static QString ShownText(const QLineEdit* edit);

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    void polish(QPalette& palette) override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sim
