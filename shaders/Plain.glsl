// One colour all over: `PLAIN_COLOR`, which the including file defines.

#ifdef VERTEX
void main() {
    gl_Position = ToClip(inPosition);
}
#else
void main() {
    outColor = PLAIN_COLOR;
}
#endif
