// The drawing's own file is part of its identity (core/model/drawing_identity.h).
#pragma once

#include "core/model/drawing_identity.h"
