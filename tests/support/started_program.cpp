// SPDX-License-Identifier: GPL-3.0-or-later
#include "started_program.h"

#include "toolkit/picture_button.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

namespace brontolex::test {

// The catalogue, built from the fixture with `edit` applied record by record, and both picture
// sets are written before start_program runs, so the program finds them all at startup.
StartedProgram::StartedProgram(const RecordEdit &edit)
{
    folder.write_catalogue(catalogue_bytes(edit));
    folder.write_species_pictures();
    folder.write_panel_pictures();
    running = start_program(folder.path());
}

QWidget *StartedProgram::control(const QString &name) const
{
    // findChild searches every descendant, not only direct children, and returns the first widget
    // with that object name.
    auto *widget = window()->findChild<QWidget *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

void StartedProgram::click(const QString &button) const
{
    // qobject_cast gives null when the control exists but is not a QAbstractButton, so that case
    // stops the test too.
    auto *target = qobject_cast<QAbstractButton *>(control(button));
    if (!target)
        qFatal("%s is no button", qPrintable(button));
    target->click();
}

void StartedProgram::left() const
{
    ui().previous_button->click();
}

void StartedProgram::right(int times) const
{
    // A `times` of zero or less clicks nothing.
    for (int i = 0; i < times; ++i)
        ui().next_button->click();
}

bool StartedProgram::choose(const QString &entry) const
{
    QComboBox *list = ui().species_list;
    // findText matches the whole text, case-sensitively, by default.
    const int index = list->findText(entry);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    // setCurrentIndex emits only currentIndexChanged, and only on a change. activated is emitted
    // by hand so that whatever reacts to a user's choice runs, even when the entry was already
    // current.
    Q_EMIT list->activated(index);
    return true;
}

MatchWindow *StartedProgram::open_match() const
{
    // The match window is asked for after play_match; callers must check the result for null.
    running->play_match();
    return running->match_window();
}

} // namespace brontolex::test
