#pragma once

namespace Engine
{

/// The Java side's place in a run. Main thread only.
///
/// "classes.jar" at the top of the package may hold the class PlayerClass, through which Java answers from any
/// thread, reaching the NamedCallReceiver components of the first active object with that name:
///
///     public static Object currentActivity;
///     public static native void callScene(String objectName, String methodName, String text);
///
/// The VM is the one in JAVA_HOME, or else the system's default.
class JavaBridge
{
public:
    static constexpr const char* PlayerClass = "zulmar.Player";

    /// Runs the calls that Java has made since the last time. One that finds no receiver is logged.
    static void DeliverCalls();

    /// At the end of the run; as on a phone, the Java side lives through a restart. Calls from the package's classes
    /// are dropped from now on, and the next run loads its own afresh.
    static void Close();
};

} // namespace Engine
