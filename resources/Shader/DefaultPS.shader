precision mediump float;
varying highp vec2 texcoord0;
varying lowp vec4 color;
uniform sampler2D texture0;
void main()
{
    gl_FragColor = texture2D(texture0, texcoord0) * color;
}
