import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;
import java.util.Arrays;

/**
 * Runs a main class as a phone runs an application: from a class loader of its own, which threads that native code
 * attaches do not see. Arguments: the folder of the classes, the main class and its arguments.
 */
public class InOwnLoader {
    public static void main(String[] arguments) throws Throwable {
        URL[] classes = {Path.of(arguments[0]).toUri().toURL()};
        try (var loader = new URLClassLoader(classes, ClassLoader.getPlatformClassLoader())) {
            var main = Class.forName(arguments[1], true, loader).getMethod("main", String[].class);
            try {
                main.invoke(null, (Object) Arrays.copyOfRange(arguments, 2, arguments.length));
            } catch (java.lang.reflect.InvocationTargetException failure) {
                throw failure.getCause();
            }
        }
    }
}
