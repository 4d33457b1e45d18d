// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessibility.h"

#include "toolkit/circle_shape.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace brontolex {

namespace {

// A picture box draws its whole rectangle once it has a picture, so whatever
// lies entirely beneath it is not seen.
bool hides(const QWidget *above, const QWidget *below)
{
    const auto *box = qobject_cast<const ImageBox *>(above);
    return box && box->isVisible() && !box->picture().isNull() && box->geometry().contains(below->geometry());
}

// Siblings later in the list lie above earlier ones.
bool covered(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return false;
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        if (siblings[i]->isWidgetType() && hides(static_cast<const QWidget *>(siblings[i]), widget))
            return true;
    }
    return false;
}

// A picture control that another picture covers is not read out: a face-down
// card's face must not give the game away.
class GraphicAccessible final : public QAccessibleWidget
{
public:
    explicit GraphicAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (covered(widget()))
            state.invisible = true;
        return state;
    }
};

QAccessibleInterface *graphic_controls(const QString &, QObject *object)
{
    if (qobject_cast<ImageBox *>(object) || qobject_cast<CircleShape *>(object) || qobject_cast<LineShape *>(object))
        return new GraphicAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// A window built on a bare QWidget (the match window) is read as a window, by
// its caption, as the main window is; Qt alone reads it as a client area, which
// a screen reader does not announce as a window. Qt asks with each class name
// from the most derived up, so a main window, dialog or menu has had its own
// interface before "QWidget" comes up; popups and tooltips keep theirs.
QAccessibleInterface *plain_windows(const QString &class_name, QObject *object)
{
    if (class_name != QLatin1StringView("QWidget") || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->windowType() != Qt::Window)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void install_toolkit_accessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(graphic_controls);
        QAccessible::installFactory(plain_windows);
        installed = true;
    }
}

} // namespace brontolex
