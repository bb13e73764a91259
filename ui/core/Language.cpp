/*
 * Holds the single definition of the process-wide message language, starting at French.
 */
#include "ui/core/Language.h"

namespace dornavo::ui {

std::int32_t CurrentLanguage = French;

} // namespace dornavo::ui
