/*
 * Answers with the content folder, a macro fixed at compile time.
 */
#include "console/options.h"

namespace quartermile {

std::string DefaultContentDirectory() { return QUARTERMILE_CONTENT_DIR; }

}  // namespace quartermile
