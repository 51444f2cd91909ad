package zulmar.sample;

import java.nio.charset.StandardCharsets;

/** Shows each call that the sample's classes get on standard output, as "[java] sdkReport(initialize, )". */
public final class CallLog {
    private static final StringBuffer calls = new StringBuffer();

    public static void add(String method, String... arguments) {
        String line = method + "(" + String.join(", ", arguments) + ")\n";
        calls.append(line);
        System.out.writeBytes(("[java] " + line).getBytes(StandardCharsets.UTF_8));
        System.out.flush();
    }

    /** The calls so far, one a line. */
    public static String all() {
        return calls.toString();
    }

    private CallLog() {}
}
