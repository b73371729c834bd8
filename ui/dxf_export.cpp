// SPDX-License-Identifier: MIT
// Stands in for the DXF writer until it lands: no drawing yet.
#include "dxf_export.h"

namespace gusset {

QByteArray detailDxf(const WindowDescription&, const Run&, const QPalette&) {
    return {};
}

} // namespace gusset
