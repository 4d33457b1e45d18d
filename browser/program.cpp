#include "browser/program.h"

#include "browser/dino.h"
#include "toolkit/accessibility.h"
#include "toolkit/design_font.h"

namespace brontolex {

std::unique_ptr<Dino> start_program(const QString &program_folder)
{
    install_font_substitutes();
    install_toolkit_accessibility();
    auto dino = std::make_unique<Dino>(program_folder);
    dino->start_up();
    return dino;
}

} // namespace brontolex
