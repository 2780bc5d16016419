package tolm.vux.qivo;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** The renderer's entry points, and where the library's log arrives. */
public class QivoRenderer {
    private static final int ERROR = 2;

    public static final List<String> lines = new CopyOnWriteArrayList<>();
    public static final List<String> errors = new CopyOnWriteArrayList<>();

    public static native void nativeSetPaths(String packageFile, String filesFolder, String privateFolder);
    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativePause();
    public static native void nativeResume();
    public static native void nativeTouch(int phase, int id, float x, float y);
    public static native boolean nativeKey(int keyCode);
    public static native void nativeText(String text);

    static void log(int level, String line) { (level == ERROR ? errors : lines).add(line); }
}
