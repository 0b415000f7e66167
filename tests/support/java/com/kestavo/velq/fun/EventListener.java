package com.kestavo.velq.fun;

public interface EventListener {
    void callback(String text);
}
