// SPDX-License-Identifier: MIT
#include "forms.h"

namespace gusset {

const WindowDescription Form_BADBAND{.name = "Form_BADBAND"};

} // namespace gusset
