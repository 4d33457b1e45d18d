// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control_table.h"

#include <QMainWindow>

#include <span>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace brontolex {

class CircleShape;
class ImageBox;
class LineShape;
class PictureButton;

// Every control of the main window; each row of the window's control table
// names the member it fills.
struct MainWindowControls
{
    QPushButton *cretaceous_button = nullptr;
    QPushButton *jurassic_button = nullptr;
    QPushButton *triassic_button = nullptr;
    QPlainTextEdit *jurassic_text = nullptr;
    QPlainTextEdit *cretaceous_text = nullptr;
    QPlainTextEdit *triassic_text = nullptr;
    QPushButton *close_time_line = nullptr;
    QPushButton *close_size = nullptr;
    QPushButton *close_order = nullptr;
    QTimer *ambient_timer = nullptr;
    QPushButton *close_family_tree = nullptr;
    QPlainTextEdit *species_shown = nullptr;
    QComboBox *species_list = nullptr;
    ImageBox *time_line_box = nullptr;
    ImageBox *size_box = nullptr;
    QLabel *latin_label = nullptr;
    QLabel *name_label = nullptr;
    ImageBox *order_box = nullptr;
    ImageBox *family_tree_box = nullptr;
    PictureButton *size_button = nullptr;
    PictureButton *where_button = nullptr;
    PictureButton *time_button = nullptr;
    PictureButton *family_button = nullptr;
    PictureButton *order_button = nullptr;
    PictureButton *phonetic_button = nullptr;
    PictureButton *previous_button = nullptr;
    PictureButton *next_button = nullptr;
    CircleShape *site2_marker = nullptr;
    CircleShape *site1_marker = nullptr;
    QLabel *map_name_label = nullptr;
    QLabel *map_place_label = nullptr;
    ImageBox *species_picture = nullptr;
    LineShape *site1_line = nullptr;
    LineShape *site2_line = nullptr;
    QLabel *length_label = nullptr;
    QLabel *where_label = nullptr;
    QLabel *period_label = nullptr;
    QLabel *family_label = nullptr;
    QLabel *order_label = nullptr;
    QLabel *pronunciation_label = nullptr;
    QLabel *description = nullptr;

    QMenu *file_menu = nullptr;
    QAction *play_match_item = nullptr;
    QAction *sound_item = nullptr;
    QAction *menu_separator = nullptr;
    QAction *exit_item = nullptr;

    // The controls of the fact panels, in the order in which a change of
    // record hides them.
    std::vector<QWidget *> panel_controls() const;
};

// The main window (design name "dino") in its design state: caption, icon,
// border, background picture, and every control with its place, look,
// content, stacking and focus order. It holds no program state; the
// controller that owns it does.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Restored, the window shows this much of its layout.
    static constexpr QRect restored_client_area{39, 136, 390, 292};

    explicit MainWindow(QWidget *parent = nullptr);

    // Every control of the client area, one row each.
    static std::span<const ControlRow<MainWindowControls>> control_table();

    const MainWindowControls &controls() const { return ui_; }
    QWidget *client_area() const { return centralWidget(); }

    // Shows the window maximised; its restored size is the design's.
    void show_maximised();

private:
    void create_menu();

    MainWindowControls ui_;
};

// The design caption of dino_text on the title screen.
QString welcome_text();

} // namespace brontolex
