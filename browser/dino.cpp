#include "browser/dino.h"

#include "browser/dino_window.h"
#include "catalogue/catalogue.h"
#include "toolkit/picture_button.h"
#include "toolkit/runtime_error.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>

#include <algorithm>

namespace brontolex {

Dino::Dino(QString program_folder, QObject *parent)
    : QObject(parent)
    , program_folder_(std::move(program_folder))
{
}

Dino::~Dino()
{
    delete window_.data();
}

const DinoControls &Dino::ui() const
{
    return window_->controls();
}

void Dino::make_window()
{
    window_ = new DinoWindow;
    const DinoControls &c = ui();
    connect(c.left, &PictureButton::clicked, this, &Dino::left_click);
    connect(c.right, &PictureButton::clicked, this, &Dino::right_click);
    connect(c.Combo1, &QComboBox::activated, this, &Dino::species_list_click);
    connect(c.exit, &QAction::triggered, this, &Dino::exit_click);
}

void Dino::start_up()
{
    if (!window_)
        make_window();
    window_->show_maximised();
    ui().left->setFocus();

    QDir::setCurrent(program_folder_);
    load_catalogue();
    set_up_wave_device();
    period_flag_ = 1;
    sound_on_ = true;
}

void Dino::load_catalogue()
{
    QString error;
    const std::optional<QString> text = read_catalogue_text(QString::fromUtf16(catalogue_file_name), &error);
    if (!text)
        report_runtime_error(error);
    catalogue_text_ = *text;

    // The species list keeps its entries in alphabetical order; equal
    // names stay, one entry per record.
    QStringList entries = catalogue_names(catalogue_text_);
    std::stable_sort(entries.begin(), entries.end(), species_list_less);
    QComboBox *list = ui().Combo1;
    list->addItems(entries);
    // The list's edit field keeps its design text until the player chooses.
    list->setEditText(QStringLiteral("Combo1"));
    rec_start_ = 1;
}

void Dino::set_up_wave_device()
{
    // The sound device arrives with the sound player.
}

void Dino::exit_click()
{
    // Ends the program at once: nothing is asked and nothing is saved.
    QApplication::exit(0);
}

} // namespace brontolex
