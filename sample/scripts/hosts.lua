-- Where the servers are. ./play finds free ports, and passes them on in the environment.
return {
    content = { os.getenv("SAMPLE_HOST") or "http://127.0.0.1:8600" },
    chat = { "127.0.0.1" },
    chatPort = tonumber(os.getenv("SAMPLE_CHAT_PORT")) or 8601,
}
