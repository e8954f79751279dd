"""Tests of tools/pose/tfjs2onnx.py: small TensorFlow.js graphs of one or two operations,
converted and run with OpenCV's DNN module, give the values TensorFlow gives (worked out by
hand in each case)."""
import base64
import json
import os
import sys
import tempfile
import unittest

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'pose'))
import tfjs2onnx  # noqa: E402

try:
    import cv2
except ImportError:
    cv2 = None


def s(text):
    return {'s': base64.b64encode(text.encode()).decode()}


def ints(values):
    return {'list': {'i': [str(v) for v in values]}}


def strings(values):
    return {'list': {'s': [base64.b64encode(v.encode()).decode() for v in values]}}


class Graph:
    """A TensorFlow.js graph model written to a folder: an input, nodes, float32 weights."""

    def __init__(self, input_shape):
        self.nodes = [{'name': 'x', 'op': 'Placeholder', 'attr': {'shape': {'shape': {
            'dim': [{'size': str(d)} for d in [-1] + list(input_shape)]}}}}]
        self.weights = []  # (name, array)

    def const(self, name, array):
        self.weights.append((name, np.asarray(array)))
        self.nodes.append({'name': name, 'op': 'Const'})
        return name

    def node(self, name, op, inputs, **attr):
        self.nodes.append({'name': name, 'op': op, 'input': inputs, 'attr': attr})
        return name

    def write(self, folder, output):
        manifest = [{'paths': ['w.bin'], 'weights': [
            {'name': n, 'shape': list(a.shape),
             'dtype': 'int32' if a.dtype.kind == 'i' else 'float32'} for n, a in self.weights]}]
        with open(os.path.join(folder, 'w.bin'), 'wb') as f:
            for _, a in self.weights:
                f.write(a.astype(np.int32 if a.dtype.kind == 'i' else np.float32).tobytes())
        model = {'modelTopology': {'node': self.nodes}, 'weightsManifest': manifest,
                 'signature': {'outputs': {'out': {'name': output + ':0'}}}}
        path = os.path.join(folder, 'model.json')
        with open(path, 'w') as f:
            json.dump(model, f)
        return path


def conv_attr(strides, padding, fused=()):
    attr = {'strides': ints([1, strides, strides, 1]), 'padding': s(padding)}
    if fused:
        attr['fused_ops'] = strings(fused)
    return attr


def one_by_one_conv():
    """1 x 3 pixels of 2 channels, a 1 x 1 convolution to 2 channels with bias and Relu6."""
    g = Graph([1, 3, 2])
    w = g.const('w', np.array([[1, -1], [2, 0.5]]).reshape(1, 1, 2, 2))
    b = g.const('b', [0.5, 1])
    g.node('y', '_FusedConv2D', ['x', w, b], **conv_attr(1, 'VALID', ['BiasAdd', 'Relu6']))
    return g, np.array([[[1, 2], [3, -4], [4, 2]]]), np.array([[[5.5, 1], [0, 0], [6, 0]]])


def same_stride_two():
    """TensorFlow pads SAME with the extra row and column at the end, not the start."""
    g = Graph([4, 4, 1])
    w = g.const('w', np.ones((3, 3, 1, 1)))
    g.node('y', 'Conv2D', ['x', w], **conv_attr(2, 'SAME'))
    return g, np.arange(1, 17).reshape(4, 4, 1), np.array([[54, 45], [72, 54]]).reshape(2, 2, 1)


def depthwise_multiplier():
    """Depthwise outputs go channel by channel, then multiplier by multiplier."""
    g = Graph([1, 1, 2])
    w = g.const('w', np.array([[1, 10], [100, 1000]]).reshape(1, 1, 2, 2))
    g.node('y', 'DepthwiseConv2dNative', ['x', w], **conv_attr(1, 'VALID'))
    return g, np.array([[[2, 3]]]), np.array([[[2, 20, 300, 3000]]])


def pad_rows_and_columns():
    g = Graph([1, 2, 1])
    p = g.const('p', np.array([[0, 0], [1, 0], [0, 2], [0, 0]], np.int32))
    g.node('y', 'Pad', ['x', p])
    return g, np.array([[[5], [7]]]), np.array([[0, 0, 0, 0], [5, 7, 0, 0]]).reshape(2, 4, 1)


def resize_half_pixel():
    g = Graph([1, 2, 1])
    size = g.const('size', np.array([1, 4], np.int32))
    g.node('y', 'ResizeBilinear', ['x', size], half_pixel_centers={'b': True})
    return g, np.array([[[0], [1]]]), np.array([[[0], [0.25], [0.75], [1]]])


def max_pool():
    g = Graph([2, 4, 1])
    g.node('y', 'MaxPool', ['x'], ksize=ints([1, 2, 2, 1]), strides=ints([1, 2, 2, 1]),
           padding=s('VALID'))
    return g, np.array([[1, 5, 2, 0], [3, 4, 8, 7]]).reshape(2, 4, 1), np.array([[[5], [8]]])


def add_mul_sigmoid():
    """A per-channel constant, a scalar, then the activation."""
    g = Graph([1, 1, 2])
    c = g.const('c', [1, -3])
    two = g.const('two', np.float32(2))
    g.node('a', 'AddV2', ['x', c])
    g.node('m', 'Mul', ['a', two])
    g.node('y', 'Sigmoid', ['m'])
    sigmoid = 1 / (1 + np.exp(-np.array([2.0, -4.0])))
    return g, np.array([[[0, 1]]]), sigmoid.reshape(1, 1, 2)


def reshape_in_tensorflow_order():
    """Flattening follows TensorFlow's row, column, channel order."""
    g = Graph([1, 2, 2])
    shape = g.const('shape', np.array([-1, 4], np.int32))
    g.node('r', 'Relu', ['x'])
    g.node('y', 'Reshape', ['r', shape])
    return g, np.array([[[1, 2], [3, 4]]]), np.array([1, 2, 3, 4]).reshape(1, 4)


@unittest.skipIf(cv2 is None, 'python3-opencv is not installed')
class ConvertedGraphsGiveTensorFlowsValues(unittest.TestCase):
    CASES = [one_by_one_conv, same_stride_two, depthwise_multiplier, pad_rows_and_columns,
             resize_half_pixel, max_pool, add_mul_sigmoid, reshape_in_tensorflow_order]

    def test_cases(self):
        for case in self.CASES:
            with self.subTest(case.__name__), tempfile.TemporaryDirectory() as folder:
                graph, x, expected = case()
                model = tfjs2onnx.convert(graph.write(folder, 'y'), relu6_as_relu=True)
                onnx_path = os.path.join(folder, 'model.onnx')
                tfjs2onnx.onnx.save(model, onnx_path)
                net = cv2.dnn.readNetFromONNX(onnx_path)
                net.setInput(x[np.newaxis].astype(np.float32).transpose(0, 3, 1, 2))
                actual = net.forward('out')
                np.testing.assert_allclose(actual.reshape(expected.shape), expected, rtol=1e-6,
                                           atol=1e-6)


class Conversion(unittest.TestCase):
    def test_weights_are_dequantized(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, 'w.bin'), 'wb') as f:
                f.write(np.array([1.5, -2], np.float16).tobytes())
                f.write(np.array([0, 4, 255], np.uint8).tobytes())
                f.write(np.array([7], np.int32).tobytes())
            manifest = [{'paths': ['w.bin'], 'weights': [
                {'name': 'h', 'shape': [2], 'dtype': 'float32',
                 'quantization': {'dtype': 'float16'}},
                {'name': 'q', 'shape': [3], 'dtype': 'float32',
                 'quantization': {'dtype': 'uint8', 'scale': 0.5, 'min': -1}},
                {'name': 'i', 'shape': [], 'dtype': 'int32'}]}]
            w = tfjs2onnx.read_weights(manifest, folder)
        np.testing.assert_array_equal(w['h'], [1.5, -2])
        np.testing.assert_array_equal(w['q'], [-1, 1, 126.5])
        self.assertEqual(7, int(w['i']))

    def test_relu6_is_clip_unless_written_for_opencv(self):
        with tempfile.TemporaryDirectory() as folder:
            graph, _, _ = one_by_one_conv()
            path = graph.write(folder, 'y')
            plain = {n.op_type for n in tfjs2onnx.convert(path).graph.node}
            for_opencv = {n.op_type for n in tfjs2onnx.convert(path, True).graph.node}
        self.assertIn('Clip', plain)
        self.assertNotIn('Clip', for_opencv)

    def test_unsupported_operation_fails_with_its_name(self):
        with tempfile.TemporaryDirectory() as folder:
            g = Graph([1, 1, 1])
            g.node('y', 'Softmax', ['x'])
            path = g.write(folder, 'y')
            out = os.path.join(folder, 'out.onnx')
            with self.assertRaisesRegex(ValueError, 'unsupported operation Softmax'):
                tfjs2onnx.convert(path)
            self.assertEqual(1, tfjs2onnx.main([path, out]))
            self.assertFalse(os.path.exists(out))
            self.assertEqual(64, tfjs2onnx.main([path]))


if __name__ == '__main__':
    unittest.main()
