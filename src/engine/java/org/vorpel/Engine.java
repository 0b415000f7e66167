package org.vorpel;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** The engine as Java sees it. Each instance is the handler of one listener that the engine has passed to Java. */
public final class Engine implements InvocationHandler {
    /** Sends one text to the scene object of that name, which gets it on the main thread. Any thread may call. */
    public static native void sendMessage(String object, String message, String text);

    private static native void callListener(long id, String text);

    private static Object makeListener(Class<?> type, long id) {
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new Engine(id));
    }

    private final long id;

    private Engine(long id) {
        this.id = id;
    }

    @Override
    public Object invoke(Object listener, Method method, Object[] arguments) throws ReflectiveOperationException {
        if (method.getDeclaringClass() == Object.class) {
            return method.getName().equals("equals") ? listener == arguments[0] : method.invoke(this, arguments);
        }
        callListener(id, arguments == null || arguments[0] == null ? null : arguments[0].toString());
        return null;
    }
}
