// SPDX-License-Identifier: MIT
// The detail of a calculator window as a DXF drawing.
#pragma once

#include "results.h"
#include "window_model.h"

#include <QByteArray>
#include <QPalette>

namespace gusset {

QByteArray detailDxf(const WindowDescription& description, const Run& run, const QPalette& scheme);

} // namespace gusset
