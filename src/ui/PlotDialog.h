#pragma once
// The marker component of a story dialogue scene; it has no behaviour of its own.
#include "platform/engine/Component.h"

class PlotDialog final : public plat::ComponentT<PlotDialog> {};
