package zulmar.sample;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import zulmar.Player;

/**
 * Stands for a publisher's SDK: it agrees to everything, and answers from a thread of its own.
 * With ZULMAR_SAMPLE_FAILED_LOGINS=N in the environment, its first N logins fail.
 */
public final class SampleActivity {
    private static final String RECEIVER = "SDK";

    private final ExecutorService answers = Executors.newSingleThreadExecutor();
    private int loginsToFail;

    public SampleActivity() {
        failLogins(System.getenv().getOrDefault("ZULMAR_SAMPLE_FAILED_LOGINS", "0"));
    }

    public void failLogins(String count) {
        loginsToFail = Integer.parseInt(count);
    }

    public void initSdk() {
        CallLog.add("initSdk");
        answer("OnSDKInit", "ready");
    }

    public void login() {
        CallLog.add("login");
        answerLogin();
    }

    public void switchLogin() {
        CallLog.add("switchLogin");
        answer("OnSDKLogout", "");
        answerLogin();
    }

    public void logout() {
        CallLog.add("logout");
        answer("OnSDKLogout", "");
    }

    public void exit() {
        CallLog.add("exit");
        answer("OnSDKExit", "confirmed");
    }

    public void pay(String order) {
        CallLog.add("pay", order);
        answer("OnSDKPay", order);
    }

    public void enterGame(String role) {
        CallLog.add("enterGame", role);
        answer("OnSDKEnterGame", role);
    }

    public void updateRole(String role) {
        CallLog.add("updateRole", role);
        answer("OnSDKUpdateRoleInfo", role);
    }

    public void sdkReport(String name, String data) {
        CallLog.add("sdkReport", name, data);
    }

    public void updateGameToTap(String url) {
        CallLog.add("updateGameToTap", url);
    }

    public boolean joinQQGroup(String key) {
        CallLog.add("joinQQGroup", key);
        if (key.isEmpty()) {
            throw new IllegalArgumentException("The group key is empty.");
        }
        return true;
    }

    public static String GetDeviceIMEI() {
        CallLog.add("GetDeviceIMEI");
        return "000000000000000";
    }

    private void answerLogin() {
        answer("OnSDKLogin", loginsToFail-- > 0 ? "" : "{\"account\":\"guest\",\"token\":\"sample-token\"}");
    }

    private void answer(String method, String text) {
        answers.execute(() -> Player.callScene(RECEIVER, method, text));
    }
}
