#pragma once

#include "browser/dino_window.h"
#include "catalogue/record_layout.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace brontolex {

// The main window object: the window variables, which live for the whole
// run, and the window widget with its controls, which the object makes and
// wires to its handlers. Start-up, navigation, search and the species media
// are its procedures.
class Dino : public QObject
{
    Q_OBJECT

public:
    explicit Dino(QString program_folder, QObject *parent = nullptr);
    ~Dino() override;

    // The window's Load: shows it maximised with the title screen, makes the
    // program folder current, loads the catalogue and sets the flags.
    void start_up();

    DinoWindow *window() const { return window_; }

    // Window variables.
    const QString &catalogue_text() const { return catalogue_text_; }
    int rec_start() const { return rec_start_; }
    int period_flag() const { return period_flag_; }
    bool sound_on() const { return sound_on_; }
    const QString &species_wav() const { return species_wav_; }
    const QString &ambient_wav() const { return ambient_wav_; }

    // Procedures of the window.
    void show_record();
    void hide_panels();
    void load_species_media();

private:
    void make_window();
    const DinoControls &ui() const;

    void load_catalogue();
    void set_up_wave_device();

    // Handlers.
    void left_click();
    void right_click();
    void species_list_click(int index);
    void exit_click();

    QString field(FieldSpec layout) const;
    int marker(FieldSpec layout) const;
    void look_up_period();

    QString program_folder_;
    QPointer<DinoWindow> window_;

    QString catalogue_text_;
    int rec_start_ = 0;
    int period_flag_ = 0;
    bool sound_on_ = false;
    QString species_wav_;
    QString ambient_wav_;
};

} // namespace brontolex
