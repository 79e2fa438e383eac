// Everything of the platform layer.
#pragma once

#include "platform/color.h"
#include "platform/control.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/event.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/picture.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/timer.h"
