package com.tovrik.ane;

import com.kestavo.velq.fun.EventListener;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.StringJoiner;
import org.vorpel.Engine;

/**
 * The bridge class of the tests. It notes each call as "method(arguments)", which is also what a method with a text
 * result answers. An argument that reads "throw" makes the method throw.
 */
public final class NAPI {
    private static final List<String> calls = new ArrayList<>();
    private static EventListener movieListener;

    public static void FullScreenRequest() { note("FullScreenRequest"); }
    public static void copyTextToClipboard(String text) { note("copyTextToClipboard", text); }
    public static void jumpToApp(String uri, String url) { note("jumpToApp", uri, url); }
    public static void restartApplication() { note("restartApplication"); }
    public static void checkPermission(String permission, String failure) { note("checkPermission", permission, failure); }
    public static void reportGEvent(String key, String info) { note("reportGEvent", key, info); }
    public static void shareImageWithSystem(String path, String title) { note("shareImageWithSystem", path, title); }
    public static void StartIntent(String uri) { note("StartIntent", uri); }
    public static void ShowSettings() { note("ShowSettings"); }

    public static String getTextFromClipboard() { return note("getTextFromClipboard"); }
    public static String getSimOperatorName() { return note("getSimOperatorName"); }
    public static String getDeviceId(String channel) { return note("getDeviceId", channel); }
    public static String getImei() { return note("getImei"); }
    public static String getOAID() { return note("getOAID"); }
    public static String getMacAddress() { return note("getMacAddress"); }
    public static String getLanguage() { return note("getLanguage"); }
    public static String getCountry() { return note("getCountry"); }
    public static String getMetaDataValue(String key) { return note("getMetaDataValue", key); }
    public static String getAndroidId() { return note("getAndroidId"); }
    public static String getOSVersion() { return note("getOSVersion"); }
    public static String getCachePath() { return note("getCachePath"); }

    public static boolean isExistObb() { note("isExistObb"); return true; }
    public static boolean isMoviePlaying() { note("isMoviePlaying"); return false; }
    public static boolean joinQQGroup(String key) { note("joinQQGroup", key); return true; }
    public static boolean hasNotch() { note("hasNotch"); return true; }
    public static boolean installApp(String path) { note("installApp", path); return true; }
    public static int getDiskFreeSizeMB() { note("getDiskFreeSizeMB"); return 4096; }

    public static void playMovie(String file, boolean maySkip, EventListener listener) {
        note("playMovie", file, maySkip);
        movieListener = listener;
    }

    // The rest is for the tests to steer and inspect this side.

    public static String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    public static String echo(String text) { return text; }
    public static int countCharacters(String text) { return text.codePointCount(0, text.length()); }

    public static void endMovie(String text) throws InterruptedException {
        onAnotherThread(() -> movieListener.callback(text));
    }

    public static boolean listenerIsAnObject() {
        return new java.util.HashSet<>(List.of(movieListener)).contains(movieListener)
            && movieListener.equals(movieListener) && !movieListener.toString().isEmpty();
    }

    public static void send(String object, String message, String text) throws InterruptedException {
        onAnotherThread(() -> Engine.sendMessage(object, message, text));
    }

    private static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    private static String note(String method, Object... arguments) {
        if (Arrays.asList(arguments).contains("throw")) throw new IllegalStateException("told to");
        StringJoiner call = new StringJoiner(", ", method + "(", ")");
        for (Object argument : arguments) call.add(String.valueOf(argument));
        calls.add(call.toString());
        return call.toString();
    }
}
