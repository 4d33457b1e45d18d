// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/main_window_controller.h"

#include "browser/main_window.h"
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

MainWindowController::MainWindowController(const QString &program_folder, MainWindowVariables &variables, Sound &sound,
                                           QObject *parent)
    : QObject(parent)
    , folder_(program_folder)
    , variables_(variables)
    , sound_(sound)
{ }

MainWindowController::~MainWindowController()
{
    delete window_.data();
}

bool MainWindowController::sound_on() const
{
    return sound_.sound_on();
}

const QString &MainWindowController::ambient_wav() const
{
    return sound_.ambient_wav();
}

const MainWindowControls &MainWindowController::ui() const
{
    return window_->controls();
}

QString MainWindowController::program_file(const QString &name) const
{
    return folder_.filePath(name);
}

QPixmap MainWindowController::load_picture(const QString &name, const QString &what) const
{
    QString error;
    const QImage picture = read_picture_file(program_file(name), what, name, &error, window_->devicePixelRatioF());
    if (picture.isNull())
        report_runtime_error(error);
    return QPixmap::fromImage(picture);
}

void MainWindowController::make_window()
{
    window_ = new MainWindow;
    // Closing the window destroys it and its controls; the variables stay
    // with the program.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    const MainWindowControls &c = ui();
    connect(c.previous_button, &PictureButton::clicked, this, &MainWindowController::left_click);
    connect(c.next_button, &PictureButton::clicked, this, &MainWindowController::right_click);
    connect(c.species_list, &QComboBox::activated, this, &MainWindowController::species_list_click);
    connect(c.phonetic_button, &PictureButton::clicked, this, &MainWindowController::phonetic_click);
    connect(c.order_button, &PictureButton::clicked, this, &MainWindowController::order_click);
    connect(c.family_button, &PictureButton::clicked, this, &MainWindowController::family_click);
    connect(c.size_button, &PictureButton::clicked, this, &MainWindowController::size_click);
    connect(c.time_button, &PictureButton::clicked, this, &MainWindowController::time_click);
    connect(c.where_button, &PictureButton::clicked, this, &MainWindowController::where_click);
    connect(c.close_order, &QPushButton::clicked, this, &MainWindowController::close_order_click);
    connect(c.close_family_tree, &QPushButton::clicked, this, &MainWindowController::close_tree_click);
    connect(c.close_size, &QPushButton::clicked, this, &MainWindowController::close_size_click);
    connect(c.close_time_line, &QPushButton::clicked, this, &MainWindowController::close_time_click);
    // Each era button shows its own era's text (the Jurassic text lives in
    // the box whose design name is text_cre, the Cretaceous one in text_jur).
    connect(c.triassic_button, &QPushButton::clicked, this, [this] { era_click(ui().triassic_text); });
    connect(c.jurassic_button, &QPushButton::clicked, this, [this] { era_click(ui().jurassic_text); });
    connect(c.cretaceous_button, &QPushButton::clicked, this, [this] { era_click(ui().cretaceous_text); });
    connect(c.play_match_item, &QAction::triggered, this, &MainWindowController::play_match_chosen);
    connect(c.exit_item, &QAction::triggered, this, &MainWindowController::exit_click);
    sound_.attach(c.ambient_timer, c.sound_item);
}

void MainWindowController::start_up()
{
    if (!window_)
        make_window();
    window_->show_maximised();
    ui().previous_button->setFocus();

    // Every file is found by its path in the program folder; the working
    // directory plays no part.
    load_catalogue();
    sound_.set_up_wave_device();
    variables_.era_text_on = true;
    sound_.start_up_switch_on();
}

void MainWindowController::load_catalogue()
{
    QString error;
    const std::optional<QString> text =
        read_catalogue_text(program_file(QString::fromUtf16(catalogue_file_name)), &error);
    if (!text)
        report_runtime_error(error);
    variables_.records = RecordBrowser(*text);

    // The species list keeps its entries in alphabetical order; equal
    // names stay, one entry per record.
    QStringList entries = catalogue_names(catalogue_text());
    std::stable_sort(entries.begin(), entries.end(), species_list_less);
    QComboBox *list = ui().species_list;
    list->addItems(entries);
    // The list's edit field keeps its design text until the player chooses.
    list->setEditText(QStringLiteral("Combo1"));
}

void MainWindowController::phonetic_click()
{
    sound_.play_wave(variables_.species_wav);
}

void MainWindowController::exit_click()
{
    // Ends the program at once: nothing is asked and nothing is saved.
    QApplication::exit(0);
}

} // namespace brontolex

#include "moc_main_window_controller.cpp"
