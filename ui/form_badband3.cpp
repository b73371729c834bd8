// SPDX-License-Identifier: MIT
#include "forms.h"

namespace gusset {

const WindowDescription Form_BADBAND3{.name = "Form_BADBAND3"};

} // namespace gusset
