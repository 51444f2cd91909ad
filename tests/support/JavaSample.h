#pragma once

#include "support/TempFolder.h"

#include <vector>

// The sample's Java classes, in the test's own process. A player that runs as a program shows the same calls on its
// standard output, each after "[java] ", and takes ZULMAR_SAMPLE_FAILED_LOGINS from its environment.
namespace Testing::JavaSample
{

/// Puts "classes.jar" into a project or package folder.
void AddTo(const TempFolder& project);

/// The calls that they have got in this run, such as "sdkReport(initialize, )".
std::vector<std::string> Calls();

/// Fails the next `count` logins.
void FailLogins(int count);

} // namespace Testing::JavaSample
