package tolm.vux.qivo;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** The Java side of the bridge. It lacks continueKeyPressed and hasSwitchAccount on purpose. */
public class QivoJni {
    public static final List<String> calls = new CopyOnWriteArrayList<>();

    public static native void loginCallback(boolean ok, String account, String ticket);
    public static native void returnCreateMamer(boolean ok, String account, String password);
    public static native void openServerList();
    public static native void GotoServerList();
    public static native int getZoneId();
    public static native int getServerId();
    public static native int getShuangbei();
    public static native int getVersion();

    static void loginAcount() { calls.add("loginAcount"); }
    static void loginAcountJniRilku(String request) { calls.add("loginAcountJniRilku " + request); }
    static void pay(int amount) { calls.add("pay " + amount); }
    static void pay2(String amount, String order) { calls.add("pay2 " + amount + " " + order); }
    static void updateVersion(String version) { calls.add("updateVersion " + version); }
    static void checkLoginInfo() { calls.add("checkLoginInfo"); }
    static void openBBS() { calls.add("openBBS"); }
    static void switchAccount() { calls.add("switchAccount"); }
    static void showSdkContn() { calls.add("showSdkContn"); }
    static void selectRole(String event, String role) { calls.add("selectRole " + event + " " + role); }
    static void copyText(String text) { calls.add("copyText " + text); }

    static int downloadServerList() { return 3; }
    static int serverListStatus() { throw new IllegalStateException(); }
    static int backKeyPressed() { calls.add("backKeyPressed"); return 5; }
    static int hasBBS() { return 7; }
    static int chooseChargeBySdk() { return 0; }
    static int getPlatformType() { return 11; }
}

class CheckUpdate {
    static void checkFroUpdate() { QivoJni.calls.add("checkFroUpdate"); }
}
