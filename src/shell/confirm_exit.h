// The exit question lives with the shared helpers; windows of the shell include it here.
#pragma once

#include "common/confirm_exit.h"
