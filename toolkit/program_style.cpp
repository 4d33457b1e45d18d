// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace brontolex {

namespace {

// A standard icon of a style, made the first time it is measured or drawn.
class DeferredStandardIcon final : public QIconEngine
{
public:
    // The style is held through a QPointer, so if it is destroyed before the first draw, icon()
    // yields a null icon instead of using a dangling pointer.
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(style)
        , which_(which)
        , direction_(direction)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Every query goes through icon(), so whichever comes first builds the real icon and later
        // ones reuse it.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked as the icon is set on its button; the style's arrows are never
    // null, and answering must not make the icon.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("brontolex.deferred"); }
    // The copy carries icon_ as it stands, so cloning a built icon does not build it again, while
    // cloning an unbuilt one defers again.
    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon &icon()
    {
        // The optional separates an icon not yet made from one made and found null, so a null
        // result is not requested again.
        if (!icon_) {
            QStyleOption option;
            // The direction is fixed when the icon is requested, because the arrow points
            // according to the layout direction in force then.
            option.direction = direction_;
            icon_ = style_ ? style_->standardIcon(which_, &option) : QIcon();
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    std::optional<QIcon> icon_;
};

} // namespace

ProgramStyle::ProgramStyle(const QString &base)
    : QProxyStyle(base)
{ }

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    // Only the two overflow-button arrows are deferred; every other standard icon comes straight
    // from the proxied style.
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // The direction is taken from the option if one is given, then from the widget, then from the
    // application.
    const Qt::LayoutDirection direction = option   ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    // baseStyle() is passed instead of this proxy, so building the real icon later does not come
    // back here and defer it again.
    return QIcon(new DeferredStandardIcon(baseStyle(), which, direction));
}

void install_program_style()
{
    QStyle *style = QApplication::style();
    // The check makes a second call do nothing; the new proxy wraps a fresh style of the same
    // name, and QApplication takes ownership of it.
    if (!qobject_cast<ProgramStyle *>(style))
        QApplication::setStyle(new ProgramStyle(style->name()));
}

} // namespace brontolex

#include "moc_program_style.cpp"
