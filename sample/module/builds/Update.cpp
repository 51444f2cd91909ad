/*
 * Gives Build::Current another label and colour; a module links one such definition.
 */
#include "../Build.h"

const Zulmar::Hotfix::Build Zulmar::Hotfix::Build::Current = {"Module build 2 (updated)", {0.45f, 1.0f, 0.7f, 1}};
