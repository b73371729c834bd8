// SPDX-License-Identifier: MIT
#include "forms.h"

namespace gusset {

const WindowDescription Form_BADBAND2{.name = "Form_BADBAND2"};

} // namespace gusset
