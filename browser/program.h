#pragma once

#include <QString>

#include <memory>

namespace brontolex {

class Dino;

// Everything the program does before its event loop, for the program kept in
// program_folder: the fonts, the main window and its start-up. The returned
// object owns the main window. Needs a QApplication.
std::unique_ptr<Dino> start_program(const QString &program_folder);

} // namespace brontolex
