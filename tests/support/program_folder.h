// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace brontolex::test {

// A throw-away program folder for one test: a fixture catalogue and small
// species pictures, each of its own size so a test can tell them apart.
class ProgramFolder
{
public:
    ProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString &name) const { return dir_.filePath(name); }

    void write(const QString &name, const QByteArray &bytes);
    void write_catalogue(const QByteArray &bytes) { write(QStringLiteral("dino.txt"), bytes); }
    // One small picture for every picture file the species table names.
    void write_species_pictures();
    // One picture for every picture file the fact panels name (order, family,
    // size, time-line), each of its own size within its panel.
    void write_panel_pictures();
    void write_picture(const QString &name, QSize size);
    void remove(const QString &name);

    // The size of the fixture picture written for a picture file name.
    static QSize picture_size(const QString &picture);
    // The size of the fixture panel picture written for a file name; an
    // invalid size for a name no panel table holds.
    static QSize panel_picture_size(const QString &picture);
    // The panel picture of that size, or an empty name.
    static QString panel_picture_named_by_size(QSize size);

private:
    QTemporaryDir dir_;
};

} // namespace brontolex::test
