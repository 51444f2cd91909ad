/*
 * Defines Build::Current with the label and colour of this build.
 */
#include "../Build.h"

const Zulmar::Hotfix::Build Zulmar::Hotfix::Build::Current = {"Module build 1 (packaged)", {1.0f, 0.82f, 0.4f, 1}};
