#include "toolkit/accessibility.h"

#include "toolkit/circle_shape.h"
#include "toolkit/image_box.h"
#include "toolkit/line_shape.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace brontolex {

namespace {

QAccessibleInterface *graphic_controls(const QString &, QObject *object)
{
    if (qobject_cast<ImageBox *>(object) || qobject_cast<CircleShape *>(object)
        || qobject_cast<LineShape *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void install_toolkit_accessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(graphic_controls);
        installed = true;
    }
}

} // namespace brontolex
