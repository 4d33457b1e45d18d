// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/main_window.h"
#include "catalogue/record_browser.h"

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QString>

#include <span>

namespace brontolex {

class Sound;
enum class Caption;

// The main window's variables that are not sound's. They belong to the
// program, not to the window widget, so they outlive a closed window.
struct MainWindowVariables
{
    RecordBrowser records; // catalogue_text and rec_start
    // Whether the last era click, or start-up, turned an era text on: the
    // next era click turns its text the other way.
    bool era_text_on = false;
    QString species_wav;
};

// What the main window does: its handlers and the record display, working on
// the variables above and on the window widget, which it makes and, after the
// player closed it, makes again with a fresh start-up.
class MainWindowController : public QObject
{
    Q_OBJECT

public:
    MainWindowController(const QString &program_folder, MainWindowVariables &variables, Sound &sound,
                         QObject *parent = nullptr);
    ~MainWindowController() override;

    // Makes the window if there is none and shows it maximised with the
    // title screen, loads the catalogue and sets the flags.
    void start_up();

    // The window, or null once the player has closed it.
    MainWindow *window() const { return window_; }

    // The variables that outlive the window.
    const QString &catalogue_text() const { return variables_.records.catalogue_text(); }
    int rec_start() const { return variables_.records.rec_start(); }
    bool era_text_on() const { return variables_.era_text_on; }
    bool sound_on() const;
    const QString &species_wav() const { return variables_.species_wav; }
    const QString &ambient_wav() const;

    // What the handlers share.
    void show_record();
    void hide_panels();
    void load_species_media();

Q_SIGNALS:
    // "Play Match" was chosen.
    void play_match_chosen();

private:
    void make_window();
    const MainWindowControls &ui() const;
    QString program_file(const QString &name) const;
    QPixmap load_picture(const QString &name, const QString &what) const;

    void load_catalogue();

    // The handlers of the arrows, the species list, "Phonetic" and Exit.
    void left_click();
    void right_click();
    void species_list_click(int index);
    void phonetic_click();
    void exit_click();

    // The fact panels.
    void order_click();
    void family_click();
    void size_click();
    void time_click();
    void where_click();
    void close_order_click();
    void close_tree_click();
    void close_size_click();
    void close_time_click();
    void era_click(QWidget *era_text);

    QString field(FieldSpec layout) const { return variables_.records.field(layout); }
    int marker(FieldSpec layout) const;
    void look_up_period();
    // Writes the record's captions in the order given.
    void write_captions(std::span<const Caption> order);
    void move_markers();

    QDir folder_;
    MainWindowVariables &variables_;
    Sound &sound_;
    QPointer<MainWindow> window_;
};

} // namespace brontolex
