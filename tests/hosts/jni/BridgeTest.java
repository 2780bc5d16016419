import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.function.BooleanSupplier;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;
import tolm.vux.qivo.QivoJni;
import tolm.vux.qivo.QivoRenderer;

/** Runs libqivo.so as the application does. Arguments: the build's sample folder and an empty folder to work in. */
public class BridgeTest {
    /** Its last character lies beyond U+FFFF, where JNI's own encoding and UTF-8 part ways. */
    private static final String CHINESE = "侠客𠮷";
    private static final int WIDTH = 800, HEIGHT = 480, KEY_BACK = 4, KEY_MENU = 82;

    static native void newGlContext(int width, int height);
    static native int pixelAt(int x, int y);
    static native String callEverything(String text);

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("qivo");
        System.loadLibrary("qivo_test_support");
        everyCallIntoJavaArrives();
        startsFromThePackage(Path.of(arguments[0]), Path.of(arguments[1]));
        drawsAgainAfterALostContext();
        takesInput();
        takesCallsFromAnotherThread(Path.of(arguments[1], CHINESE));
        expect(List.of(), QivoRenderer.errors);
    }

    static void everyCallIntoJavaArrives() {
        // A method that throws or is missing gives -1, or false.
        expect("3 -1 5 -1 1 0 0 11", callEverything(CHINESE));
        expect(List.of("checkFroUpdate", "loginAcount", "loginAcountJniRilku " + CHINESE, "pay 648",
                       "pay2 6 " + CHINESE, "updateVersion 2.0", "checkLoginInfo", "openBBS", "switchAccount",
                       "showSdkContn", "selectRole loginGameRole " + CHINESE, "copyText 10 bytes", "backKeyPressed"),
               QivoJni.calls);
        QivoJni.calls.clear();
    }

    static void startsFromThePackage(Path sample, Path work) throws Exception {
        Path files = Files.createDirectory(work.resolve(CHINESE));
        Files.copy(sample.resolve("brworld.opk"), files.resolve("brworld.opk"));
        try (var zip = new ZipOutputStream(Files.newOutputStream(work.resolve("qivo.apk")))) {
            for (var file : sample.resolve("assets").toFile().listFiles()) {
                zip.putNextEntry(new ZipEntry("assets/" + file.getName()));
                Files.copy(file.toPath(), zip);
            }
        }
        QivoRenderer.nativeSetPaths(work.resolve("qivo.apk").toString(), files.toString(), work.toString());
        newGlContext(WIDTH, HEIGHT);
        QivoRenderer.nativeInit(WIDTH, HEIGHT);
        expect(true, Files.exists(files.resolve("yuan.ttf")));
    }

    static void drawsAgainAfterALostContext() throws Exception {
        renderUntil("a picture", BridgeTest::showsAPicture);
        QivoRenderer.nativePause();
        newGlContext(WIDTH, HEIGHT);
        QivoRenderer.nativeInit(WIDTH, HEIGHT);
        QivoRenderer.nativeResume();
        renderUntil("a picture in the new context", BridgeTest::showsAPicture);
    }

    static boolean showsAPicture() {
        return pixelAt(WIDTH / 2, HEIGHT / 2) != pixelAt(1, 1);
    }

    static void takesInput() {
        QivoRenderer.nativeTouch(0, 0, 1, 1);
        QivoRenderer.nativeTouch(3, 0, 1, 1);
        QivoRenderer.nativeText(null);
        expect(false, QivoRenderer.nativeKey(KEY_MENU));
        expect(true, QivoRenderer.nativeKey(KEY_BACK));
        expect(true, QivoJni.calls.contains("backKeyPressed"));
    }

    static void takesCallsFromAnotherThread(Path files) throws Exception {
        expect(List.of(-1, -1, 0, 0), askFromAnotherThread());
        renderUntil("the channel's login", () -> QivoJni.calls.remove("loginAcount"));
        expect(true, QivoRenderer.lines.contains("_writeablePath = " + files + "/"));

        CompletableFuture.runAsync(() -> {
            QivoJni.returnCreateMamer(true, "侠客", "secret");
            QivoJni.loginCallback(true, CHINESE, null);
            QivoJni.openServerList();
        }).join();
        renderUntil("the server list", () -> askFromAnotherThread().equals(List.of(1, 101, 0, 205)));
        expect(true, Files.readString(files.resolve("playerClient.cfg")).contains("user=侠客\n"));

        CompletableFuture.runAsync(QivoJni::GotoServerList).join();
        renderUntil("another login", () -> QivoJni.calls.remove("loginAcount"));
    }

    static List<Integer> askFromAnotherThread() {
        return CompletableFuture
            .supplyAsync(() -> List.of(QivoJni.getZoneId(), QivoJni.getServerId(), QivoJni.getShuangbei(),
                                       QivoJni.getVersion()))
            .join();
    }

    static void renderUntil(String what, BooleanSupplier done) throws Exception {
        long deadline = System.currentTimeMillis() + 60_000;
        do {
            if (System.currentTimeMillis() > deadline)
                throw new AssertionError("gave up waiting for " + what + "; errors: " + QivoRenderer.errors);
            Thread.sleep(50);
            QivoRenderer.nativeRender();
        } while (!done.getAsBoolean());
    }

    static void expect(Object expected, Object actual) {
        if (!expected.equals(actual))
            throw new AssertionError("expected " + expected + " but got " + actual);
    }
}
