// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/double_size.h"

#include <algorithm>

namespace brontolex {

QString double_size_name(QStringView name)
{
    // A path's last part begins after its last '/' or, in a search path
    // such as "match:tyr.bmp", after the prefix's ':'.
    const qsizetype part = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u':')) + 1;
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype insert_at = dot >= part ? dot : name.size();
    QString double_size;
    double_size.reserve(name.size() + 3);
    double_size.append(name.left(insert_at)).append(QStringView(u"@2x")).append(name.mid(insert_at));
    return double_size;
}

} // namespace brontolex
