// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <array>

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

// Every control of the main window, by its design name.
struct DinoControls
{
    QPushButton *time_cre = nullptr;
    QPushButton *time_jur = nullptr;
    QPushButton *time_tri = nullptr;
    QPlainTextEdit *text_cre = nullptr;
    QPlainTextEdit *text_jur = nullptr;
    QPlainTextEdit *text_tri = nullptr;
    QPushButton *close_time = nullptr;
    QPushButton *close_size = nullptr;
    QPushButton *close_ord = nullptr;
    QTimer *Timer1 = nullptr;
    QPushButton *close_tree = nullptr;
    QPlainTextEdit *Text7 = nullptr;
    QComboBox *Combo1 = nullptr;
    ImageBox *timepix = nullptr;
    ImageBox *sp_pix = nullptr;
    QLabel *text_latin = nullptr;
    QLabel *text_name = nullptr;
    ImageBox *order_pix = nullptr;
    ImageBox *fam_pix = nullptr;
    PictureButton *rock_len = nullptr;
    PictureButton *rock_where = nullptr;
    PictureButton *rock_time = nullptr;
    PictureButton *rock_family = nullptr;
    PictureButton *rock_order = nullptr;
    PictureButton *rock_phon = nullptr;
    PictureButton *left = nullptr;
    PictureButton *right = nullptr;
    CircleShape *Shape2 = nullptr;
    CircleShape *Shape1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    ImageBox *dinopix = nullptr;
    LineShape *Line1 = nullptr;
    LineShape *Line2 = nullptr;
    QLabel *text_length = nullptr;
    QLabel *text_where = nullptr;
    QLabel *text_time = nullptr;
    QLabel *text_family = nullptr;
    QLabel *text_order = nullptr;
    QLabel *text_phon = nullptr;
    QLabel *dino_text = nullptr;

    QMenu *Filemenu = nullptr;
    QAction *playmatch = nullptr;
    QAction *soundtoggle = nullptr;
    QAction *sep = nullptr;
    QAction *exit = nullptr;

    // The controls of the fact panels, in the order in which a change of
    // record hides them.
    std::array<QWidget *, 18> panel_controls() const;
};

// The main window (form "dino") in its design state: caption, icon, border,
// background picture, and every control with its place, look, content,
// stacking and focus order. It holds no program state; the browser object
// that owns it does.
class DinoWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Restored, the window shows this much of its layout.
    static constexpr QRect restored_client_area{39, 136, 390, 292};

    explicit DinoWindow(QWidget *parent = nullptr);

    const DinoControls &controls() const { return ui_; }
    QWidget *client_area() const { return centralWidget(); }

    // Shows the window maximised; its restored size is the design's.
    void show_maximised();

private:
    void create_controls(QWidget *client);
    void create_menu();
    void apply_stacking_order();
    void apply_focus_order();

    DinoControls ui_;
};

// The design caption of dino_text on the title screen.
QString welcome_text();

} // namespace brontolex
