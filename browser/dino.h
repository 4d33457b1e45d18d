// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/dino_window.h"
#include "catalogue/record_browser.h"

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QString>

namespace brontolex {

class Sound;

// The window variables of the main window that are not sound's. They belong
// to the program, not to the window widget, so they outlive a closed window.
struct DinoVariables
{
    RecordBrowser records; // catalogue_text and rec_start
    int period_flag = 0;
    QString species_wav;
};

// The main window object: its handlers and procedures, working on the window
// variables and on the window widget, which it makes and, after the player
// closed it, makes again with a fresh start-up.
class Dino : public QObject
{
    Q_OBJECT

public:
    Dino(const QString &program_folder, DinoVariables &variables, Sound &sound, QObject *parent = nullptr);
    ~Dino() override;

    // The window's Load: makes the window if there is none and shows it
    // maximised with the title screen, loads the catalogue and sets the
    // flags.
    void start_up();

    // The window, or null once the player has closed it.
    DinoWindow *window() const { return window_; }

    // Window variables.
    const QString &catalogue_text() const { return vars_.records.catalogue_text(); }
    int rec_start() const { return vars_.records.rec_start(); }
    int period_flag() const { return vars_.period_flag; }
    bool sound_on() const;
    const QString &species_wav() const { return vars_.species_wav; }
    const QString &ambient_wav() const;

    // Procedures of the window.
    void show_record();
    void hide_panels();
    void load_species_media();

Q_SIGNALS:
    // "Play Match" was chosen.
    void play_match_chosen();

private:
    void make_window();
    const DinoControls &ui() const;
    QString program_file(const QString &name) const;
    QPixmap load_picture(const QString &name, const QString &what) const;

    void load_catalogue();

    // Handlers.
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

    QString field(FieldSpec layout) const { return vars_.records.field(layout); }
    int marker(FieldSpec layout) const;
    void look_up_period();
    void write_record_captions_in_search_order(const QString &name);

    QDir folder_;
    DinoVariables &vars_;
    Sound &sound_;
    QPointer<DinoWindow> window_;
};

} // namespace brontolex
