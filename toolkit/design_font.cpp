#include "toolkit/design_font.h"

#include <QStringList>

namespace brontolex {

QFont design_font(double point_size, bool bold)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(point_size);
    font.setBold(bold);
    return font;
}

void install_font_substitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
}

} // namespace brontolex
