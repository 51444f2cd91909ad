package zulmar;

import zulmar.sample.SampleActivity;

/** Where the engine and the application's Java side meet. */
public final class Player {
    public static Object currentActivity = new SampleActivity();

    /** From any thread: calls a method of a scene object at the start of the next frame. */
    public static native void callScene(String objectName, String methodName, String text);

    private Player() {}
}
