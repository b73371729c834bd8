// SPDX-License-Identifier: MIT
#include "forms.h"

namespace gusset {

const WindowDescription Form_main{.name = "Form_main"};

} // namespace gusset
