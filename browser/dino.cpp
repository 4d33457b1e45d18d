// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/dino.h"

#include "browser/dino_window.h"
#include "catalogue/catalogue.h"
#include "sound/sound.h"
#include "toolkit/picture_button.h"
#include "toolkit/picture_file.h"
#include "toolkit/runtime_error.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace brontolex {

Dino::Dino(const QString &program_folder, DinoVariables &variables, Sound &sound, QObject *parent)
    : QObject(parent)
    , folder_(program_folder)
    , vars_(variables)
    , sound_(sound)
{
}

Dino::~Dino()
{
    delete window_.data();
}

bool Dino::sound_on() const
{
    return sound_.sound_on();
}

const QString &Dino::ambient_wav() const
{
    return sound_.ambient_wav();
}

const DinoControls &Dino::ui() const
{
    return window_->controls();
}

QString Dino::program_file(const QString &name) const
{
    return folder_.filePath(name);
}

QPixmap Dino::load_picture(const QString &name, const QString &what) const
{
    QString error;
    const QImage picture = read_picture_file(program_file(name), what, name, &error, window_->devicePixelRatioF());
    if (picture.isNull())
        report_runtime_error(error);
    return QPixmap::fromImage(picture);
}

void Dino::make_window()
{
    window_ = new DinoWindow;
    // Closing the window destroys it and its controls; the window variables
    // stay with the program.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    const DinoControls &c = ui();
    connect(c.left, &PictureButton::clicked, this, &Dino::left_click);
    connect(c.right, &PictureButton::clicked, this, &Dino::right_click);
    connect(c.Combo1, &QComboBox::activated, this, &Dino::species_list_click);
    connect(c.rock_phon, &PictureButton::clicked, this, &Dino::phonetic_click);
    connect(c.rock_order, &PictureButton::clicked, this, &Dino::order_click);
    connect(c.rock_family, &PictureButton::clicked, this, &Dino::family_click);
    connect(c.rock_len, &PictureButton::clicked, this, &Dino::size_click);
    connect(c.rock_time, &PictureButton::clicked, this, &Dino::time_click);
    connect(c.rock_where, &PictureButton::clicked, this, &Dino::where_click);
    connect(c.close_ord, &QPushButton::clicked, this, &Dino::close_order_click);
    connect(c.close_tree, &QPushButton::clicked, this, &Dino::close_tree_click);
    connect(c.close_size, &QPushButton::clicked, this, &Dino::close_size_click);
    connect(c.close_time, &QPushButton::clicked, this, &Dino::close_time_click);
    // Each era button shows its own era's text: the Jurassic text lives in
    // the box named text_cre and the Cretaceous text in text_jur.
    connect(c.time_tri, &QPushButton::clicked, this, [this] { era_click(ui().text_tri); });
    connect(c.time_jur, &QPushButton::clicked, this, [this] { era_click(ui().text_cre); });
    connect(c.time_cre, &QPushButton::clicked, this, [this] { era_click(ui().text_jur); });
    connect(c.playmatch, &QAction::triggered, this, &Dino::play_match_chosen);
    connect(c.exit, &QAction::triggered, this, &Dino::exit_click);
    sound_.attach(c.Timer1, c.soundtoggle);
}

void Dino::start_up()
{
    if (!window_)
        make_window();
    window_->show_maximised();
    ui().left->setFocus();

    // Every file is found by its path in the program folder; the working
    // directory plays no part.
    load_catalogue();
    sound_.set_up_wave_device();
    vars_.period_flag = 1;
    sound_.start_up_switch_on();
}

void Dino::load_catalogue()
{
    QString error;
    const std::optional<QString> text = read_catalogue_text(program_file(QString::fromUtf16(catalogue_file_name)), &error);
    if (!text)
        report_runtime_error(error);
    vars_.records = RecordBrowser(*text);

    // The species list keeps its entries in alphabetical order; equal
    // names stay, one entry per record.
    QStringList entries = catalogue_names(catalogue_text());
    std::stable_sort(entries.begin(), entries.end(), species_list_less);
    QComboBox *list = ui().Combo1;
    list->addItems(entries);
    // The list's edit field keeps its design text until the player chooses.
    list->setEditText(QStringLiteral("Combo1"));
}

void Dino::phonetic_click()
{
    sound_.play_wave(vars_.species_wav);
}

void Dino::exit_click()
{
    // Ends the program at once: nothing is asked and nothing is saved.
    QApplication::exit(0);
}

} // namespace brontolex

#include "moc_dino.cpp"
